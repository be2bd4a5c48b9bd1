// The start of a WebAssembly module whose calendar derives its tables as it starts
// (startup_tables.h): _initialize, the export by which a WASI reactor is started, runs the
// module's constructors, the derivation among them. The host calls it once, before any other
// export; a module that calls its constructors itself is not wrapped by the linker so as to run
// them again around each export.
#ifdef __wasm__
extern "C" void __wasm_call_ctors();  // NOLINT(*-reserved-identifier): the linker's

extern "C" __attribute__((export_name("_initialize"))) void initialize() { __wasm_call_ctors(); }
#endif
