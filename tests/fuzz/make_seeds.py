#!/usr/bin/env python3
"""Writes the seed corpus of the reader targets (tests/fuzz/corpus/<target>/) from the
inputs the unit tests and job cases use. Run from anywhere; rewrites the seed files."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    d = os.path.join(here, 'corpus', target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode('latin-1'))


# Change codes: control byte 6 (every keyword group, lines applied at once).
cc = {
    'lines': 'sstp=300,TSTP=450\nBOGUS=1,OTLM=24.5\nCODE=3',
    'include': 'SSTP=100,FILE=INC1,TSTP=200\nFILE=INC2\nFILE=../X\nXXXX=10\x01SSTP=150\nFILE=INC2',
    'nested': 'FILE=INC1\x01tstp=7\nFILE=INC2\nSSTP=99\n\x01OTLM=3\n\nSSTP=98\n',
    'datawords': 'FILE=INC1,SSTP=4\x01XR,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n'
                 'SSTP=4\n\x01XY,1,2\n3\nDA,5\n',
    'lists': 'MEAS=2,LANG=1,XXXX=10\nFLG1=3,1.5,2,3,4,5,6,7\nSUPP=2,3,4',
}
for name, text in cc.items():
    put('changecodes', name, '\x06' + text)
put('changecodes', 'editing', '\x86SSTP=1')

# Free-format fields: one request byte of each kind over the unit tests' lines.
rd = {
    'file': ',1,2\nNAME\n\nlater\n',
    'commas': '7,\n,5\n',
    'repeat': '3*2.5,7\n*,4\n',
    'words': 'A B=4\nPRESSURE,TEMP\n',
    'numbers': '1.5, -2 , 3.25.1\n12345678901,0.12345678901\n',
}
for i, (name, text) in enumerate(rd.items()):
    codes = bytes([1, 3, 0, 5, 97, 100, 4, 9][: 1 + i % 8])
    put('rdfree', name, bytes([len(codes) - 1]) + codes + text.encode())

# Settings files.
for i, text in enumerate([
        '[Setting]\nLanguage=FRENCH\n',
        '  [ Setting ]  \r\n  Language  =  "german"  \r\n',
        '[Other]\nLanguage=CHINESE\n[Setting]\nColour=1\n;Language=X\n[Setting]\nLanguage=A=B\n',
        'Language=CHINESE\n[Setting]\n',
]):
    put('settings', 'ini%d' % i, text)


# Page files: three pages through an index (0, 25, 51), and one page with header, markers,
# a link and the cursor mark.
def index(entries):
    return b''.join(struct.pack('<i', e) for e in entries)


three = b'\n' * 78
put('pages', 'three', bytes([3]) + index([0, 25, 51]) + three)
page = ('<PIC1 1 2 3 4>      FIELD1    FIELD2\nNNYYN\n'
        'Shell { }   `   ~  # @  [[A TARGET]] _F\n' + 'row\n' * 30 +
        'v1\x03v2\x03v3\x03\x19').encode()
put('pages', 'one', bytes([1]) + index([len(page)]) + page)
put('pages', 'chinese', bytes([1 | 0x20 | 0x40]) + index([len(page)]) + page.replace(b'row', b'\xb3\xc4\xfd'))

# Material databank: the private bank with material 9001 at entry 1; its record in US
# units with an allowable-stress table (100 to 500 °F by 100) and a modulus table.
idx = struct.pack('<h', 9001) + b'\0' * 398
blocks = [0.0] * 60
blocks[0], blocks[1], blocks[2], blocks[9] = 9001.0, 1.0, 2.0, 3.5
text = b'CARBON STEEL PLATE'.ljust(240, b' ')
tables = [0.0] * 185
tables[25:25 + 9] = [-20.0, 100.0, 100.0, 500.0, 20.0, 20.0, 19.0, 0.0, 17.5]
tables[110:110 + 7] = [-20.0, 70.0, 100.0, 300.0, 29.0, 28.5, 28.0]
record = struct.pack('<60f', *blocks) + text + struct.pack('<185f', *tables)
assert len(record) == 1220
for c in (0, 4, 31):
    put('databank', 'priv%d' % c, bytes([c]) + idx + record)

# Drawings: a command file (M, D and T records) and a binary drawing of two records, each
# asked for its first drawing (control 0 and 1) and the command file for its second too.
commands = 'M       0       0 0\r\nD   10000   10000 0\r\nT       0       0 0\r\nA   5000   5000 0\r\n'
put('drawing', 'commands', '\x00' + commands)
put('drawing', 'second', '\x02' + commands)


def drawing_record(letter, *values):
    values = list(values) + [0.0] * (6 - len(values))
    return letter.encode() + struct.pack('<6f', *values)


binary = (b'VFD2.0'.ljust(8, b'\0') + b'PLAN'.ljust(80, b'\0') + struct.pack('<iiff', 2, 0, 1.0, 1.0)
          + drawing_record('M', 0.0, 0.0) + drawing_record('D', 1.0, 1.0))
put('drawing', 'binary', b'\x01' + binary)


# Report files: pages begun by '1' lines, a ruled line, a section break, picture lines that
# name the drawing and the metafile beside the report, and the report's marker lines.
def report_line(text, control=' ', tmpl=''):
    return text.ljust(79)[:79] + ' \t' + control + tmpl.ljust(80)[:80] + '\r\n'


pages = (report_line('PAGE 1', '1') + report_line('ruled', 'u') + '$$$D.VMD 1 10 80 40\r\n'
         + '$$$P.WMF 1 1 9 3\r\n' + report_line('value 12.5', ' ', '      {{{{') + '[Page break]\r\n'
         + report_line('PAGE 2', '1') + report_line('line') * 70 + report_line('PAGE 3', '1'))
put('reportfile', 'pages', '\x00' + pages)
put('reportfile', 'two-per-sheet', '\x05' + pages)
put('reportfile', 'four-per-sheet', '\x02' + pages)


# Metafiles: a plain metafile of a move and a line, and the same records with a placeable
# header (control 1).
def wmf_record(function, *params):
    return struct.pack('<IH', 3 + len(params), function) + b''.join(struct.pack('<h', p) for p in params)


records = wmf_record(0x0214, 10, 10) + wmf_record(0x0213, 400, 900) + wmf_record(0x0000)
header = struct.pack('<HHHIHIH', 1, 9, 0x0300, (18 + len(records)) // 2, 0, 5, 0)
put('metafile', 'plain', b'\x00' + header + records)
put('metafile', 'placeable', b'\x01' + header + records)

# Screen values files: one field per line, a value line with its end byte, none.
put('values', 'lines', '2\n12.5\r\nSA-516 70\n')
put('values', 'line', '12.5\x03SA-516 70\x03\x03\x19')
put('values', 'empty', '')

# Vocabularies: the whole common set (395 records), a short summary set, and a load into a
# buffer of 100 characters.
put('vocabulary', 'common', '\x00' + ''.join('TEXT %d\r\n' % i for i in range(1, 396)))
put('vocabulary', 'short', '\x02' + 'SHELL\nTUBES\n')
put('vocabulary', 'small-buffer', '\x80' + 'A' * 90 + '\n' + 'B' * 90 + '\n')
