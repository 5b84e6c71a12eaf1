// Hands the host's environment to a test under node, as the desktop's tests get theirs (ctest sets
// PAWPAIR_SOURCE_DIR, the tests set their own variables); emscripten otherwise makes up a few.
if (typeof process === "object") {
  Module.preRun = (Module.preRun || []).concat(() => Object.assign(ENV, process.env));
}
