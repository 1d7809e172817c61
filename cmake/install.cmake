# bin/setupmodule.dll, and a CMake package for its callers: the two class libraries in lib/, their
# headers and the DLL's under include/, and in lib/cmake/setupmodule/ the targets
# setupmodule::corelib, setupmodule::utillib (each with the system libraries it links) and
# setupmodule::exports (the DLL's header). A caller needs nothing else:
#
#   find_package(setupmodule 12 REQUIRED)  # with the installed tree in CMAKE_PREFIX_PATH
#   target_link_libraries(program PRIVATE setupmodule::utillib)
#
# setupmodule_DLL is then the path of the installed DLL. The headers alone are the component
# "headers", which needs no build.
include(CMakePackageConfigHelpers)

install(TARGETS setupmodule LIBRARY DESTINATION bin)
install(TARGETS corelib utillib exports EXPORT setupmodule
        ARCHIVE DESTINATION lib
        FILE_SET HEADERS DESTINATION include COMPONENT headers
        INCLUDES DESTINATION include)

set(package_folder lib/cmake/setupmodule)
install(EXPORT setupmodule NAMESPACE setupmodule:: FILE setupmodule-targets.cmake
        DESTINATION "${package_folder}")
configure_package_config_file(cmake/setupmodule-config.cmake.in setupmodule-config.cmake
                              INSTALL_DESTINATION "${package_folder}")
write_basic_package_version_file(setupmodule-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/setupmodule-config.cmake"
              "${PROJECT_BINARY_DIR}/setupmodule-config-version.cmake"
        DESTINATION "${package_folder}")
