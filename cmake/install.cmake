include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/celvo)

install(DIRECTORY include/celvo TYPE INCLUDE)
install(TARGETS celvo EXPORT celvo-shared INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS celvo_static EXPORT celvo-static INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT celvo-shared NAMESPACE celvo:: DESTINATION ${package_dir})
install(EXPORT celvo-static NAMESPACE celvo:: DESTINATION ${package_dir})

write_basic_package_version_file(celvo-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/celvo-config.cmake cmake/dependencies.cmake ${PROJECT_BINARY_DIR}/celvo-config-version.cmake
        DESTINATION ${package_dir})

# The paths in celvo.pc are relative to the file itself, so that an installed tree can be moved.
file(RELATIVE_PATH include_from_pc ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/celvo.pc.in celvo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/celvo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
