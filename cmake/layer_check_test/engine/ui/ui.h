/* Declares the function that reaches_up.cpp calls from inside engine/core. */
int Ui();
