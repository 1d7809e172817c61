set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

# Programs and libraries lie side by side, where Windows looks for a library first.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

set(options
    -Wall -Wextra -Wpedantic -Wshadow -Werror
    -msse2 -mfpmath=sse   # float and double arithmetic at their own precision
    -mstackrealign        # callers align the stack to four bytes only
    -ffunction-sections -fdata-sections)
add_link_options(-static LINKER:--gc-sections,--dynamicbase,--nxcompat)

if(SETUPMODULE_CHECKED)
  list(APPEND options
       -D_GLIBCXX_ASSERTIONS -fstack-protector-strong
       -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error)
  add_link_options(-fstack-protector-strong)
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${options}>")

# Sources are UTF-8, and their literals become ANSI. The installed headers hold ASCII only, so that
# they mean the same to a caller that keeps the compiler's default; a target with the property
# DEFAULT_CHARSET set is built as such a caller.
add_compile_options(
  "$<$<AND:$<COMPILE_LANGUAGE:C,CXX>,$<NOT:$<BOOL:$<TARGET_PROPERTY:DEFAULT_CHARSET>>>>:-fexec-charset=CP1252>")
