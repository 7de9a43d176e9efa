#pragma once
// Log lines: plain text on standard output, prefixed with the source position.
#include <string_view>

namespace runtime {

void logLine(const char* file, int line, std::string_view message);

}  // namespace runtime

#define LUMEN_LOG(message) ::runtime::logLine(__FILE__, __LINE__, (message))
