/* Declares the function that ui.cpp and rules.cpp take their result from. */
int Core();
