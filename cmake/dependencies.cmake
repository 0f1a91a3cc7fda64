# The libraries that Celvo links; also read by the installed package, for users of the static library.
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(pugixml REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip)

set(CELVO_DEPENDENCIES PkgConfig::minizip ZLIB::ZLIB BZip2::BZip2 pugixml::pugixml)
