#pragma once
// The two readers of a template's text, which Prefab::Parse uses in turn.
// The quick one reads the text straight into nodes, with no JSON document in
// between; it takes a strict part of JSON and of the template forms and
// declines the rest (malformed text, a duplicate key, an unknown node field,
// an escape or a number it does not decode, deep nesting). The general one
// reads any JSON through a document and reports what is wrong. Whatever the
// quick one reads, the general one reads to the same nodes, so results,
// warnings and errors stay those of the general reader.
#include "engine/ui/Prefab.h"

#include <string>
#include <string_view>

namespace engine::template_reader {

// False when declined; `root` is then unspecified. Logs nothing.
bool ReadQuick(std::string_view text, PrefabNode& root);
// False, with the reason on the log (under `path`), for bad JSON or a malformed node.
bool ReadGeneral(std::string_view text, const std::string& path, PrefabNode& root);

}  // namespace engine::template_reader
