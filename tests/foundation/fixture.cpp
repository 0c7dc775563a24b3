// A tiny DLL whose only purpose is to show that exports follow the .def:
// exports by name and ordinal with a gap between them, one by ordinal only.
extern "C" int FixtureAdd(int a, int b) { return a + b; }
extern "C" int FixtureMul(int a, int b) { return a * b; }
extern "C" int FixtureVersion() { return 63; }
