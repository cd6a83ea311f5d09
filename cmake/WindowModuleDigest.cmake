# Writes the window module's SHA-256 into a source file of the program, which checks the module by
# it before opening it. Run by the build: cmake -DMODULE=FILE -DOUTPUT=FILE -P WindowModuleDigest.cmake
file(SHA256 ${MODULE} digest)
file(WRITE ${OUTPUT} "// Written by the build from the window module it made.\n#include \"app/WindowModule.h\"\n\n"
                     "const char* WindowModuleDigest() {\n    return \"${digest}\";\n}\n")
