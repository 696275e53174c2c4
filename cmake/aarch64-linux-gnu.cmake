# Building Zimzam for 64-bit ARM (a Raspberry Pi, say) on a Debian x86-64 machine with the
# arm64 architecture added (`make test-arm64` sets it up): Debian's cross compiler, the
# arm64 libraries installed beside the machine's own, and qemu to run what the build makes
# for itself (the art and sound generators) and the tests.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
# pkgconf's cross wrapper reads the arm64 libraries' .pc files.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")
