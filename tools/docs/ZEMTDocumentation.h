#pragma once
// The documentation registry: one record per type documented with ZEMT_DOC
// marks (core/base/Attributes.h). The constructor is generated
// (ZEMTGenerated/ZEMTDocumentation.cpp); `zemt_codegen --docs` prints the
// registry of the current tree as Markdown.
#include <vector>

#include "tools/docs/DocumentationRepresentation.h"

namespace ZEMTFramework::Core {

class ZEMTDocumentation {
public:
    ZEMTDocumentation();
    std::vector<DocumentationRepresentation> Documentations;
};

}  // namespace ZEMTFramework::Core
