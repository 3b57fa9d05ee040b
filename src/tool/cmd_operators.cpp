// operators: the built-in operator table as CSV, one row per operator.
#include <iterator>
#include <string>

#include "operators/operator_table.h"
#include "tool/commands.h"
#include "tool/tool.h"

namespace tool {

namespace {

// A CSV field, quoted when it holds a comma, quote or line break, or starts
// or ends with a blank (which readers might trim; "Tele2 " ends in one).
std::string CsvField(const std::string& value) {
    const bool quote = value.find_first_of(",\"\r\n") != std::string::npos ||
                       (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!quote) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

int RunOperators(int language, std::ostream& out) {
    out << "country_index,country,operator_index,operator,apn,apn_user,apn_password,"
           "mms_url,mms_apn,mms_gateway,mms_port,mms_user,mms_password\n";
    for (int country = 0; country < kCountryCount; ++country) {
        for (int op = 0; op < OperatorCount(country); ++op) {
            const OperatorApn apn = OperatorApnOf(country, op);
            const OperatorMms mms = OperatorMmsOf(country, op);
            const char* const fields[] = {CountryName(country, language), OperatorName(country, op, language),
                                          apn.apn, apn.account, apn.password, mms.url, mms.apn, mms.gateway,
                                          mms.port, mms.account, mms.password};
            out << country << ',' << CsvField(fields[0]) << ',' << op;
            for (std::size_t i = 1; i < std::size(fields); ++i) out << ',' << CsvField(fields[i]);
            out << '\n';
        }
    }
    return kExitOk;
}

}  // namespace tool
