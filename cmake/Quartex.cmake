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

# Windows libraries that the start never calls are bound on their first call
# instead of when the program loads, which spares their mapping and their
# dependencies' at every start. qx_delay_loaded(comdlg32 GetOpenFileNameA@4
# ...) gives the target qx_delay_comdlg32: a delay-import library, made here,
# of only the functions named (with their stdcall argument sizes), so that a
# call to any other function of that library fails at link time instead of
# at run time.
function(qx_delay_loaded lib)
    set(_functions ${ARGN})
    find_library(_import_${lib} NAMES lib${lib}.a REQUIRED NO_CACHE)
    set(_import ${_import_${lib}})
    set(_dir ${CMAKE_BINARY_DIR}/delay)
    set(_def ${_dir}/${lib}.def)
    set(_out ${_dir}/lib${lib}_delay.a)
    execute_process(COMMAND ${CMAKE_DLLTOOL} -I "${_import}"
                    OUTPUT_VARIABLE _dll OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0 OR _dll STREQUAL "")
        message(FATAL_ERROR "No DLL name in ${_import}")
    endif()
    list(JOIN _functions "\n" _exports)
    set(_text "LIBRARY ${_dll}\nEXPORTS\n${_exports}\n")
    set(_old "")
    if(EXISTS ${_def})
        file(READ ${_def} _old)
    endif()
    if(NOT EXISTS "${_out}" OR NOT _old STREQUAL _text OR "${_import}" IS_NEWER_THAN "${_out}")
        file(MAKE_DIRECTORY ${_dir})
        file(WRITE ${_def} "${_text}")
        # -k: the names looked up in the DLL lose the decorations that the
        # linker's names keep.
        execute_process(COMMAND ${CMAKE_DLLTOOL} -m i386 -k -d ${_def} --dllname ${_dll} -y ${_out}
                        RESULT_VARIABLE _rc)
        if(NOT _rc EQUAL 0)
            message(FATAL_ERROR "Could not make the delay-import library of ${lib}")
        endif()
    endif()
    add_library(qx_delay_${lib} STATIC IMPORTED GLOBAL)
    set_target_properties(qx_delay_${lib} PROPERTIES IMPORTED_LOCATION ${_out})
    # The linker drops a function's lazy stub when only its import pointer is
    # used (a call through a dllimport declaration), leaving a null pointer:
    # each stub is asked for by name so that it stays.
    list(TRANSFORM _functions PREPEND "-Wl,-u,_")
    set_target_properties(qx_delay_${lib} PROPERTIES INTERFACE_LINK_OPTIONS "${_functions}")
endfunction()

qx_delay_loaded(comdlg32 ChooseColorA@4 ChooseFontA@4 CommDlgExtendedError@0 GetOpenFileNameA@4
                GetSaveFileNameA@4 PrintDlgA@4)
qx_delay_loaded(winspool ClosePrinter@4 DocumentPropertiesA@24 EnumPrintersA@28 GetDefaultPrinterA@8
                OpenPrinterA@12 SetDefaultPrinterA@4)
qx_delay_loaded(crypt32 CryptProtectData@28 CryptUnprotectData@28)
# The shell serves the file and folder choosers, the icons of other
# programs, drag and drop and the opening of documents, none of them before
# the session opens; it brings two libraries of its own.
qx_delay_loaded(shell32 DragAcceptFiles@8 ExtractIconA@12 ExtractIconExA@20 SHBrowseForFolderA@4
                SHCreateStdEnumFmtEtc@12 SHGetPathFromIDListA@8 ShellExecuteA@24 ShellExecuteExA@4)
