#pragma once

// A source file's path from the tree's top ("headers/checked_pointer"), also when
// the compiler was handed it relative to the build folder, as a compiler cache may
// do ("../../headers/checked_pointer"): texts that name places in the code stay the
// same however the build was run.
const char* tree_path(const char* file);
