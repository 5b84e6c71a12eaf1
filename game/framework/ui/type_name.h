#pragma once

#include <string>
#include <typeinfo>

namespace pawpair::framework {

// The class name as written in the source, without its namespaces ("YesNoPopup").
std::string ShortTypeName(const std::type_info& type);

}  // namespace pawpair::framework
