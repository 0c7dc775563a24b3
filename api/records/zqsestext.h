// zqsestext.h: number formatting shared by the API's text encoders.
#pragma once

// Writes value with "%.*lf" for precisions 0 to 16, else with "%.10lg";
// returns buffer.
char *FormatDouble(double value, int precision, char *buffer);
