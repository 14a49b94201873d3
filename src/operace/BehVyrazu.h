#pragma once
// An expression line as an operation of its own, so that it runs as every operation does (operace/BehOperace.h):
// on a thread of its own with copies of its inputs, its progress, its log and its cancellation.
#include <map>
#include <string>
#include <vector>

#include "operace/Operace.h"
#include "operace/VyrazTokeny.h"

namespace velorin {

// Its inputs are the matrices the line names (JmenaVeVyrazu), each under its name (Nazev). Its result is the
// matrix, named as the line says, or the value; its failure an EChybaVyrazu with the place (EZruseno when
// cancelled).
TOperace OperaceVyrazu(std::string vyraz, std::map<std::string, std::vector<std::string>> nejednoznacne = {});

} // namespace velorin
