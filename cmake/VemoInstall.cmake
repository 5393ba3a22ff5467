# Install rules and the exported CMake package: find_package(Vemo CONFIG)
# gives the target Vemo::vemo and the header <vemo/vemo.h>.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS vemo EXPORT VemoTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# Family headers of the programming interface.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vemo/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vemo FILES_MATCHING PATTERN "*.h")
# Class headers live next to their sources; they install under vemo/<room>/.
foreach(sub ${VEMO_SUBSYSTEMS})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/${sub}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vemo/${sub} FILES_MATCHING PATTERN "*.h"
    PATTERN "*Internal.h" EXCLUDE)
endforeach()
# Platform layer headers (view interfaces hand out their types).
foreach(layer krge trell)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/${layer}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vemo/${layer} FILES_MATCHING PATTERN "*.h"
    PATTERN "src" EXCLUDE)
endforeach()

set(VEMO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vemo)
install(EXPORT VemoTargets NAMESPACE Vemo:: DESTINATION ${VEMO_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VemoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VemoConfig.cmake INSTALL_DESTINATION ${VEMO_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VemoConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VemoConfig.cmake ${PROJECT_BINARY_DIR}/VemoConfigVersion.cmake
  DESTINATION ${VEMO_CMAKE_DIR})
