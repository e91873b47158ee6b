// File: main.cpp
// The executable's entry point: everything happens in MAIN.
#include "app/startup.h"

int main(int argc, char** argv) {
    return quillet::app::MAIN(argc, argv);
}
