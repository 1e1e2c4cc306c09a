# The system library: every source under the system's folders. New files are
# picked up on the next build (CONFIGURE_DEPENDS), so adding a component or a
# system needs no CMake edit.
set(ZEMT_SYSTEM_SOURCES "")
foreach(dir IN LISTS ZEMT_SYSTEM_DIRS)
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
  list(APPEND ZEMT_SYSTEM_SOURCES ${dir_sources})
endforeach()

add_library(zemt STATIC ${ZEMT_SYSTEM_SOURCES})
# The generated tables, the resolver tables and the strategy content reader
# (a reader per node type) are each heavy alone (near the memory a compile
# job is given): they are compiled one at a time. Matched by
# file name, so they stay alone wherever their room moves.
set(ZEMT_HEAVY_SOURCES ${ZEMT_SYSTEM_SOURCES})
list(FILTER ZEMT_HEAVY_SOURCES INCLUDE REGEX
  "/ZEMTGenerated/|/serialization/resolvers/|/ResolversMap\\.cpp$|/CustomResolverTable[A-Za-z]*\\.cpp$|/StrategyLibrary\\.cpp$")
set_source_files_properties(${ZEMT_HEAVY_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(zemt PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(zemt PUBLIC engine sdk nlohmann_json::nlohmann_json glm::glm
  Threads::Threads)
if(TARGET msgpack-cxx)
  target_link_libraries(zemt PUBLIC msgpack-cxx)
else()
  target_link_libraries(zemt PUBLIC msgpackc-cxx)
endif()

# The internet check's HTTP GET (only its .cpp includes the library).
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(zemt PRIVATE PkgConfig::HTTPLIB)
