// The one source of the target that builds a shared precompiled header; it compiles to nothing.
