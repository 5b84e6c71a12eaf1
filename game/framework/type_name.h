#pragma once

#include <string>
#include <typeinfo>

namespace pawpair::framework {

// The readable name of a type with its namespaces ("pawpair::framework::TextureManager").
std::string FullTypeName(const std::type_info& type);
// The same without the namespaces and enclosing classes ("TextureManager").
std::string TypeName(const std::type_info& type);

}  // namespace pawpair::framework
