// The generator's sources, built into this test binary so the tests can
// call its scanner and writers directly.
#include "tools/codegen/Generator.cpp"
#include "tools/codegen/Scanner.cpp"
