#include <cstdio>
int main() { std::puts("trailcfg-tool"); return 0; }
