# Project-wide settings and helpers.

# ANSI program, code page 1252: sources are UTF-8, literals land as CP1252 bytes.
set(QX_CXX_FLAGS -Wall -Wextra -Wno-unused-parameter -finput-charset=UTF-8 -fexec-charset=CP1252)
set(QX_DEFINES WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600 STRICT NOMINMAX)

# windres reads our .rc files as UTF-8 (each also says so with #pragma code_page).
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")

# Sections start on page boundaries in the files, so that Wine maps our
# programs and libraries instead of reading them whole: with the default
# 512-byte alignment every start read all of their debugging sections too.
add_link_options(-Wl,--file-alignment,0x1000)

# Applies the project's compile settings to one of our own targets.
function(qx_target name)
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${QX_CXX_FLAGS}>)
    target_compile_definitions(${name} PRIVATE ${QX_DEFINES})
    # C++ objects and exceptions cross our DLLs, so all share one C++ run-time.
    target_link_options(${name} PRIVATE -shared-libgcc)
endfunction()

# The shared MinGW run-time DLLs, copied beside the binaries without their
# debugging sections (their alignment makes the loader read them whole at
# every start).
set(QX_RUNTIME_DLLS libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
foreach(dll ${QX_RUNTIME_DLLS})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
        file(GLOB _cands /usr/lib/gcc/i686-w64-mingw32/*-posix/${dll} /usr/i686-w64-mingw32/lib/${dll})
        list(GET _cands 0 _path)
    endif()
    if(NOT EXISTS "${_path}")
        message(FATAL_ERROR "MinGW run-time ${dll} not found")
    endif()
    set(_dest ${QX_BIN}/${dll})
    if(NOT EXISTS "${_dest}" OR "${_path}" IS_NEWER_THAN "${_dest}")
        file(MAKE_DIRECTORY ${QX_BIN})
        execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o "${_dest}" "${_path}" RESULT_VARIABLE _rc)
        if(NOT _rc EQUAL 0)
            message(FATAL_ERROR "MinGW run-time ${dll} could not be copied to ${QX_BIN}")
        endif()
    endif()
endforeach()

# SQLite amalgamation, prepared once by tools/bootstrap outside the source tree.
set(QX_SQLITE_DIR "$ENV{HOME}/.cache/quartex/sqlite" CACHE PATH "Folder holding sqlite3.c and sqlite3.h")
if(DEFINED ENV{QUARTEX_CACHE})
    set(QX_SQLITE_DIR "$ENV{QUARTEX_CACHE}/sqlite" CACHE PATH "" FORCE)
endif()
