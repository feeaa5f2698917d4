# Every library is a Debian package, listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(engine_packages REQUIRED IMPORTED_TARGET
    yaml-0.1 libpcre2-8 bullet sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(service_packages REQUIRED IMPORTED_TARGET sqlite3 libsodium)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::engine_packages nlohmann_json::nlohmann_json Recast Detour DetourCrowd ${CMAKE_DL_LIBS})

add_library(service_libraries INTERFACE)
target_link_libraries(service_libraries INTERFACE PkgConfig::service_packages)
