#!/usr/bin/env python3
"""Writes best_fit_950.inc: the characters that code page 950 converts to BIG5 and the system's
iconv (glibc's CP950) refuses, with the bytes code page 950 gives them.

The table of code page 950, its best-fit mappings included, is read from Perl's Encode module
(its cp950 encoding), which carries the published tables; glibc's CP950 is asked through
iconv(3). The private-use area is left out: code page 950 gives it the user-defined byte pairs,
which hold no character of the engine's. Python's cp950 codec is a second witness: where it
converts a character that iconv refuses to other bytes, or converts one that Perl's table does
not, this script says so on standard error.

    tools/common/best_fit_950.py > tools/common/best_fit_950.inc
"""
import ctypes
import subprocess
import sys
import unicodedata

PERL_TABLE = r'''
use Encode;
for my $c (0 .. 0xD7FF, 0xE000 .. 0x10FFFF) {
    my $b = eval { encode("cp950", chr($c), Encode::FB_CROAK) };
    printf "%X %s\n", $c, unpack("H*", $b) if defined $b;
}
'''


def code_page_950():
    out = subprocess.run(["perl", "-e", PERL_TABLE], check=True, capture_output=True, text=True).stdout
    return {int(code, 16): bytes.fromhex(big5) for code, big5 in (line.split() for line in out.splitlines())}


class Iconv:
    def __init__(self):
        self.libc = ctypes.CDLL("libc.so.6")
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.libc.iconv.restype = ctypes.c_size_t
        pointer = ctypes.POINTER(ctypes.c_char_p)
        size = ctypes.POINTER(ctypes.c_size_t)
        self.libc.iconv.argtypes = [ctypes.c_void_p, pointer, size, pointer, size]
        self.handle = self.libc.iconv_open(b"CP950", b"UTF-32LE")

    def big5(self, code):
        """The bytes of one character, or None where iconv refuses or changes it."""
        self.libc.iconv(self.handle, None, None, None, None)
        data = code.to_bytes(4, "little")
        source = ctypes.create_string_buffer(data, len(data))
        target = ctypes.create_string_buffer(16)
        source_at = ctypes.c_char_p(ctypes.addressof(source))
        target_at = ctypes.c_char_p(ctypes.addressof(target))
        source_left, target_left = ctypes.c_size_t(len(data)), ctypes.c_size_t(16)
        result = self.libc.iconv(self.handle, ctypes.byref(source_at), ctypes.byref(source_left),
                                 ctypes.byref(target_at), ctypes.byref(target_left))
        if result != 0 or source_left.value != 0:
            return None
        return target.raw[:16 - target_left.value]


def python_cp950(code):
    try:
        return chr(code).encode("cp950")
    except UnicodeEncodeError:
        return None


def shown(code):
    """The character itself for the comments, or its code point where it would not show."""
    return f"U+{code:04X}" if unicodedata.category(chr(code))[0] in "CMZ" else chr(code)


def main():
    # Python drops what is printed to a standard output that is closed.
    if sys.stdout is None:
        sys.exit("%s: standard output is closed" % sys.argv[0])
    if any(arg in ("--help", "-h") for arg in sys.argv[1:]):
        print(__doc__)
        return
    iconv = Iconv()
    table = code_page_950()
    added = {code: big5 for code, big5 in table.items()
             if not 0xE000 <= code <= 0xF8FF and iconv.big5(code) is None}
    user_defined = 0
    for code in list(range(0xD800)) + list(range(0xE000, 0x10000)):
        python = python_cp950(code)
        if python is None or iconv.big5(code) is not None or added.get(code) == python:
            continue
        if 0xE000 <= code <= 0xF8FF:
            continue
        if code not in added and 0xC6A1 <= int.from_bytes(python, "big") <= 0xC8FE:
            user_defined += 1  # Python's Big5 kana, Cyrillic and circled numbers
            continue
        theirs = added[code].hex().upper() if code in added else "none"
        print(f"U+{code:04X} {shown(code)}: Python's cp950 gives {python.hex().upper()}, "
              f"the table {theirs}", file=sys.stderr)
    if user_defined:
        print(f"{user_defined} characters that Python's cp950 gives bytes of C6A1-C8FE, which code "
              "page 950 keeps for user-defined characters: left out", file=sys.stderr)
    print("// Made by tools/common/best_fit_950.py from the code page 950 tables; not edited by hand.")
    print("// The characters that code page 950 converts and the system's CP950 refuses: code point,")
    print("// then the bytes (one byte XX as 0x01XX), in code point order.")
    for code in sorted(added):
        big5 = added[code]
        value = 0x0100 | big5[0] if len(big5) == 1 else big5[0] << 8 | big5[1]
        print(f"{{0x{code:04X}, 0x{value:04X}}},  // {shown(code)}")


if __name__ == "__main__":
    main()
