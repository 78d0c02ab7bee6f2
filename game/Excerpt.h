#pragma once

#include <string>

// At most 60 bytes of outside text (a script line, an option) as an error
// message quotes it, with control characters escaped ("\t", "\x01") and "..." where it was cut.
std::string excerpt(const std::string& text);
