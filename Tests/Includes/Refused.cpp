// Compiled on purpose with one library's include root: the header it names should not be found there.
#include REFUSED
