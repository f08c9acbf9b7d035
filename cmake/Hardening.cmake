# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening (what `dpkg-buildflags` gives with hardening=+all): stack protector, format
# checks, fortified library calls, read-only relocations bound at start. Every build gets them,
# so the binaries tested are the binaries packaged. Position-independent executables are the
# compiler's default on Debian.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Fortified calls need the optimiser (glibc warns without it) and clash with AddressSanitizer's
# own checks of the same calls, so the Debug, sanitizer and fuzz builds go without.
if(NOT VENDORA_SANITIZE AND NOT VENDORA_FUZZ)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
