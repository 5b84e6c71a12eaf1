// Hands the host's environment to a program under node, as on the desktop (ctest sets
// PAWPAIR_SOURCE_DIR, the tests set their own variables); emscripten otherwise makes up a few.
if (typeof process === "object") {
  Module.preRun = (Module.preRun || []).concat(() => Object.assign(ENV, process.env));
}
