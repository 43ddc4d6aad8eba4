#pragma once

// Sets WEB_SECRET to 20 random lower-case letters: a web wizard started afterwards
// inherits it and accepts it once as its login.
void generateWebSecret();
