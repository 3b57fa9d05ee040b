// Operator table: see operator_table.h
