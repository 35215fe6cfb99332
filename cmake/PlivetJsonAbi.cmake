# The public headers name nlohmann::ordered_json (plivet::Params). Its mangled names and
# layout depend on nlohmann_json's version and on the macros that pick its ABI namespace
# (json_abi[_diag][_ldvcmp][_vX_Y_Z]), so a host must use the same ones as the library.
# The library records them when it is configured; the package checks a host's at configure
# time, and <plivet/Params.h> checks them again in every file that includes it.
#
# Used by the project's own build and installed beside the package config.

# Whether `macro` is switched on by the flags and definitions in `text` (a list or a command
# line; generator expressions of the kind $<$<BOOL:ON>:...> and $<$<NOT:...>:...> are read).
# Sets `out` to 0 or 1, or leaves it alone when `text` does not name the macro.
function(_plivet_json_macro_in text macro out)
    string(REGEX REPLACE "\\$<\\$<BOOL:(OFF|FALSE|NO|0|)>:[^>]*>" "" text "${text}")
    string(REGEX REPLACE "\\$<\\$<NOT:\\$<BOOL:(ON|TRUE|YES|1)>>:[^>]*>" "" text "${text}")
    string(REGEX REPLACE "\\$<\\$<BOOL:(ON|TRUE|YES|1)>:([^>]*)>" "\\2" text "${text}")
    string(REGEX REPLACE "\\$<\\$<NOT:\\$<BOOL:(OFF|FALSE|NO|0|)>>:([^>]*)>" "\\2" text "${text}")
    string(REPLACE " " ";" tokens "${text}")
    foreach(token IN LISTS tokens)
        if(token MATCHES "^(-D|/D)?${macro}(=(.*))?$")
            if(CMAKE_MATCH_2 AND CMAKE_MATCH_3 STREQUAL "0")
                set(${out} 0 PARENT_SCOPE)
            else()
                set(${out} 1 PARENT_SCOPE)
            endif()
        elseif(token MATCHES "^(-U|/U)${macro}$")
            set(${out} 0 PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# The value (0 or 1) of `macro` that code compiled in the calling directory would see: from
# nlohmann_json's target, the directory's definitions and options, and the compiler flags.
function(_plivet_json_macro_value macro out)
    set(value 0)
    if(TARGET nlohmann_json::nlohmann_json)
        get_target_property(defs nlohmann_json::nlohmann_json INTERFACE_COMPILE_DEFINITIONS)
        if(defs)
            _plivet_json_macro_in("${defs}" ${macro} value)
        endif()
    endif()
    get_directory_property(defs COMPILE_DEFINITIONS)
    get_directory_property(options COMPILE_OPTIONS)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    foreach(text IN ITEMS "${defs}" "${options}" "${CMAKE_CXX_FLAGS}" "${CMAKE_CXX_FLAGS_${config}}")
        _plivet_json_macro_in("${text}" ${macro} value)
    endforeach()
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# The ABI namespace that nlohmann_json `version` picks with those switches.
function(_plivet_json_namespace version diagnostics legacy no_version out)
    set(ns "json_abi")
    if(diagnostics)
        string(APPEND ns "_diag")
    endif()
    if(legacy)
        string(APPEND ns "_ldvcmp")
    endif()
    if(NOT no_version)
        string(REPLACE "." "_" v "${version}")
        string(APPEND ns "_v${v}")
    endif()
    set(${out} "nlohmann::${ns}" PARENT_SCOPE)
endfunction()

# The project's build: records what it compiles with (the PLIVET_JSON_* variables, for the
# package config) and writes the header that <plivet/Params.h> checks against.
macro(plivet_record_json_abi header)
    set(PLIVET_JSON_VERSION ${nlohmann_json_VERSION})
    _plivet_json_macro_value(JSON_DIAGNOSTICS PLIVET_JSON_DIAGNOSTICS)
    _plivet_json_macro_value(JSON_USE_LEGACY_DISCARDED_VALUE_COMPARISON PLIVET_JSON_LEGACY_COMPARISON)
    _plivet_json_macro_value(NLOHMANN_JSON_NAMESPACE_NO_VERSION PLIVET_JSON_NO_VERSION)
    _plivet_json_namespace(${PLIVET_JSON_VERSION} ${PLIVET_JSON_DIAGNOSTICS} ${PLIVET_JSON_LEGACY_COMPARISON}
        ${PLIVET_JSON_NO_VERSION} PLIVET_JSON_NAMESPACE)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/JsonAbi.h.in ${header} @ONLY)
endmacro()

# A host's configure: sets `out` to a message saying what to install when the nlohmann_json
# found here, or the switches in effect here, differ from the library's; else to "".
function(plivet_check_json_abi version diagnostics legacy no_version out)
    set(${out} "" PARENT_SCOPE)
    _plivet_json_macro_value(JSON_DIAGNOSTICS host_diagnostics)
    _plivet_json_macro_value(JSON_USE_LEGACY_DISCARDED_VALUE_COMPARISON host_legacy)
    _plivet_json_macro_value(NLOHMANN_JSON_NAMESPACE_NO_VERSION host_no_version)
    set(host_version "${nlohmann_json_VERSION}")
    if(host_version VERSION_EQUAL version AND host_diagnostics EQUAL diagnostics
            AND host_legacy EQUAL legacy AND host_no_version EQUAL no_version)
        return()
    endif()
    _plivet_json_namespace(${version} ${diagnostics} ${legacy} ${no_version} wanted)
    _plivet_json_namespace("${host_version}" ${host_diagnostics} ${host_legacy} ${host_no_version} found)
    string(CONCAT message
        "plivet::Params (nlohmann::ordered_json) must be the same type in the host as in the library. "
        "The library was built with nlohmann_json ${version}, JSON_DIAGNOSTICS=${diagnostics}, "
        "JSON_USE_LEGACY_DISCARDED_VALUE_COMPARISON=${legacy}, NLOHMANN_JSON_NAMESPACE_NO_VERSION=${no_version} "
        "(${wanted}); this build has nlohmann_json ${host_version}, JSON_DIAGNOSTICS=${host_diagnostics}, "
        "JSON_USE_LEGACY_DISCARDED_VALUE_COMPARISON=${host_legacy}, NLOHMANN_JSON_NAMESPACE_NO_VERSION=${host_no_version} "
        "(${found}). Install nlohmann_json ${version} and put it first in CMAKE_PREFIX_PATH, build with those "
        "three macros as the library has them, or rebuild plivet against the nlohmann_json you use.")
    set(${out} "${message}" PARENT_SCOPE)
endfunction()
