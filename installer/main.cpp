#include <iostream>

#include "common/BuildInfo.h"

int main() {
    std::cout << build::version << std::endl;
    return 0;
}
