#!/usr/bin/env bash
# Remakes the .xlsx test workbooks from their sources with LibreOffice Calc
# (Debian package libreoffice-calc-nogui). The .xlsx files are kept in the
# repository so the tests do not need LibreOffice.
set -euo pipefail
cd "$(dirname "$0")"
for source in people.csv book.fods; do
  soffice --headless --convert-to xlsx "$source"
done
