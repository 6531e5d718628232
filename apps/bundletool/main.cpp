/*
 * Passes the command line without the program's name to bundletool::Run and returns its status.
 */
#include "apps/bundletool/BundleTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return bundletool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
