# find_package(celvo) gives celvo::celvo, the shared library, which needs no other package.
# find_package(celvo COMPONENTS static) also gives celvo::celvo_static, and looks for what that links.
include(${CMAKE_CURRENT_LIST_DIR}/celvo-shared.cmake)

if("static" IN_LIST celvo_FIND_COMPONENTS)
  include(${CMAKE_CURRENT_LIST_DIR}/dependencies.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/celvo-static.cmake)
  set(celvo_static_FOUND TRUE)
endif()
