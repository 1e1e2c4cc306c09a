# The compile guard: every compile runs through scripts/compile-guard.sh,
# which records its peak memory and CPU time in <build>/compile-memory.log
# and checks the peak against this configuration's limit from
# cmake/compile-limits.txt (it fails the compile when ZEMT_COMPILE_GUARD=fail
# is in the build's environment, as in CI). A launcher given at configure
# (ccache, say) still runs, inside the guard.
# ZEMT_COMPILE_GUARD_CONFIG names the configuration when the includer knows
# it (the fuzz project); otherwise the sanitizer options decide.
option(ZEMT_COMPILE_GUARD "Record and check each compile's peak memory" ON)
get_filename_component(ZEMT_GUARD_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

function(zemt_compile_limit config out)
  file(STRINGS "${ZEMT_GUARD_ROOT}/cmake/compile-limits.txt" lines REGEX "^${config} +[0-9]+$")
  if(NOT lines)
    message(FATAL_ERROR "cmake/compile-limits.txt has no limit for '${config}'")
  endif()
  string(REGEX REPLACE "^${config} +" "" mib "${lines}")
  set(${out} ${mib} PARENT_SCOPE)
endfunction()

if(ZEMT_COMPILE_GUARD)
  if(ZEMT_COMPILE_GUARD_CONFIG)
    set(guard_config ${ZEMT_COMPILE_GUARD_CONFIG})
  elseif(ZEMT_TSAN)
    set(guard_config tsan)
  elseif(ZEMT_SANITIZE OR ZEMT_FUZZ)
    set(guard_config sanitize)
  else()
    set(guard_config default)
  endif()
  zemt_compile_limit(${guard_config} guard_limit)
  find_program(ZEMT_BASH bash REQUIRED)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${ZEMT_BASH}" "${ZEMT_GUARD_ROOT}/scripts/compile-guard.sh"
    "${CMAKE_BINARY_DIR}/compile-memory.log" ${guard_config} ${guard_limit} -- ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
