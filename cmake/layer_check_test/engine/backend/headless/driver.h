/* Declares a function without parameters that returns an int. */
int Driver();
