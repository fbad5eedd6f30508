# The library, its header, and a package for find_package(PqSetting).
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

if(TARGET pq_host)
  # Off the device the stand-ins go with the library, which looks for them beside itself.
  install(TARGETS pq_host EXPORT PqSetting)
  set_target_properties(pq_setting PROPERTIES INSTALL_RPATH $ORIGIN)
endif()
install(TARGETS pq_setting EXPORT PqSetting INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/pq_setting.h TYPE INCLUDE)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/PqSetting)
install(EXPORT PqSetting
  NAMESPACE PqSetting:: FILE PqSettingConfig.cmake DESTINATION ${package_directory})
write_basic_package_version_file(PqSettingConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/PqSettingConfigVersion.cmake DESTINATION ${package_directory})
