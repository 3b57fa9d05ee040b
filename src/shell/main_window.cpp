// Main window: see main_window.h
