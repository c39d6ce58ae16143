#!/usr/bin/env bash
# The main menu's print button on a real CUPS queue: a cups-pdf printer made the default, one page out.
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
need cupsd lpadmin lpstat pdfinfo
as_root=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "skip: needs root to set up a printer"; exit $SKIP; }
  as_root="sudo -n"
fi
WORK=$(mktemp -d)
trap cleanup EXIT
chmod 755 "$WORK"

running() { lpstat -r 2>/dev/null | grep -q 'is running'; }
started_cupsd=""
if ! running; then
  $as_root cupsd
  started_cupsd=1
  for _ in $(seq 100); do running && break; sleep 0.1; done
fi
running || { echo "cupsd did not start"; exit 1; }
# cups-pdf writes into the home of the job's user; point it at our folder for this run.
conf=/etc/cups/cups-pdf.conf
$as_root cp "$conf" "$WORK/cups-pdf.conf.saved"
# The machine keeps no trace of the test queue: its own default printer comes back.
previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
restore() {
  $as_root lpadmin -x mirukado-test 2>/dev/null || true
  [ -n "$previous_default" ] && $as_root lpadmin -d "$previous_default" 2>/dev/null || true
  $as_root cp "$WORK/cups-pdf.conf.saved" "$conf"
  # A print server this test started goes with it.
  [ -n "$started_cupsd" ] && $as_root pkill -x cupsd 2>/dev/null || true
  cleanup
}
trap restore EXIT
printf 'Out %s\nAnonDirName %s\nUserUMask 0000\nLog %s\n' "$WORK/pdf" "$WORK/pdf" "$WORK" | $as_root tee "$conf" >/dev/null
mkdir -p "$WORK/pdf" && chmod 777 "$WORK/pdf"
$as_root lpadmin -p mirukado-test -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
$as_root lpadmin -d mirukado-test
lpstat -d

start_display
start_program
menu=$(log_on)
# The print button stands at (240, 6240), 855 x 255.
click_twips "$menu" 660 6360
for _ in $(seq 300); do
  pdf=$(find "$WORK/pdf" -name '*.pdf' -size +1k 2>/dev/null | head -n 1)
  [ -n "$pdf" ] && break
  sleep 0.2
done
[ -n "${pdf:-}" ] || { echo "no PDF came out"; lpstat -o; cat "$WORK"/cups-pdf*_log 2>/dev/null; exit 1; }
sleep 1
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
echo "printed $pdf with $pages page(s)"
[ "$pages" = 1 ] || exit 1
# The page carries the window's image: it is not blank.
if command -v pdftoppm >/dev/null; then
  pdftoppm -r 30 -png "$pdf" "$WORK/page"
  [ "$(stat -c %s "$WORK"/page*.png | head -n 1)" -gt 2000 ] || { echo "the page is blank"; exit 1; }
fi
# The window is still there and the program still answers.
wait_window '^Tokel   ミルカド$' >/dev/null
