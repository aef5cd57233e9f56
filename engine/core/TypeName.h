#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A readable name for a C++ type ("pelko::PelkoSdk"), for log lines.
std::string Demangle(const std::type_info& type);

template <class T>
std::string TypeName() {
  return Demangle(typeid(T));
}

}  // namespace engine
