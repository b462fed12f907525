#!/usr/bin/env bash
# Renders the game's sound effects and music loop into assets/audio/ from the recipes below.
# Everything is synthesised with sox; nothing is sampled. Run from anywhere:
#   tools/audio/make_sounds.sh [OUTDIR]
# The output is repeatable: sox -R fixes the noise generator's seed, so the same sox gives the
# same files.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/assets/audio}
command -v sox >/dev/null || { echo "sox is missing: apt-get install sox" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
effect_level_db=-14
effect_peak_db=-1.5

# sox with the fixed seed, float samples and our rate for every intermediate file.
sx() { sox -R "$@"; }
gen() { local f=$1; shift; sx -r $rate -n -e floating-point -b 32 "$f" "$@"; }

# Note name (C4, F#5, Bb3) to frequency in Hz.
freq() {
    awk -v n="$1" 'BEGIN {
        pcs["C"]=0; pcs["D"]=2; pcs["E"]=4; pcs["F"]=5; pcs["G"]=7; pcs["A"]=9; pcs["B"]=11
        pc = pcs[substr(n, 1, 1)]; rest = substr(n, 2)
        if (substr(rest, 1, 1) == "#") { pc++; rest = substr(rest, 2) }
        else if (substr(rest, 1, 1) == "b") { pc--; rest = substr(rest, 2) }
        midi = 12 * (rest + 1) + pc
        printf "%.3f", 440 * 2 ^ ((midi - 69) / 12)
    }'
}
mul() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a * b }'; }

# A bell-like tone: fundamental plus two partials, decaying over DUR.
bell() {  # OUT NOTE DUR [partial2 ratio]
    local f; f=$(freq "$2")
    local r2=${4:-2}
    sx -r $rate -c 3 -n -e floating-point -b 32 "$1" \
        synth "$3" sine "$f" sine "$(mul "$f" "$r2")" sine "$(mul "$f" 3.01)" \
        remix 1v0.62,2v0.26,3v0.08 fade q 0.003 -0 "$(mul "$3" 0.9)"
}

# Mix files that each start at their own offset: mixat OUT FILE@SECONDS ...
mixat() {
    local outf=$1; shift
    local args=() i=0
    for spec in "$@"; do
        local f=${spec%@*} t=${spec#*@}
        local p="$work/mix_$$_$i.wav"
        sx "$f" "$p" pad "$t" 0
        args+=("$p")
        i=$((i + 1))
    done
    sx -m "${args[@]}" "$outf"
}

# Level-matches an effect on its loudest 20 ms (capped by the peak headroom), fades both ends and
# frames it in a few ms of silence so neither the fade nor the encoder leaves a click, then writes
# mono Vorbis.
finish_effect() {  # IN NAME
    local st pkrms peak gain
    st=$(sx "$1" -n stats -w 0.02 2>&1)
    pkrms=$(awk '/RMS Pk dB/ { print $4 }' <<<"$st")
    peak=$(awk '/Pk lev dB/ { print $4 }' <<<"$st")
    gain=$(awk -v l="$effect_level_db" -v r="$pkrms" -v p="$peak" -v m="$effect_peak_db" \
        'BEGIN { g = l - r; if (p + g > m) g = m - p; printf "%.2f", g }')
    sx "$1" -r $rate -c 1 -C 4 "$out/$2.ogg" gain "$gain" fade h 0.003 -0 0.006 pad 0.004 0.006
}

# --- effects -------------------------------------------------------------------------------

# button: a short wooden "tock" with a touch of noise for the edge.
gen "$work/b1.wav" synth 0.07 sine 1250-780 fade l 0.001 -0 0.066
gen "$work/b2.wav" synth 0.02 pinknoise vol 0.5 highpass 2500 fade l 0 -0 0.019 vol 0.4
mixat "$work/button.wav" "$work/b1.wav@0" "$work/b2.wav@0"
finish_effect "$work/button.wav" button

# coin_pick: the classic two-step bright blip, B5 then E6.
gen "$work/p1.wav" synth 0.06 square "$(freq B5)" sine "$(freq B5)" remix 1v0.2,2v0.3 lowpass 5000
gen "$work/p2.wav" synth 0.2 square "$(freq E6)" sine "$(freq E6)" remix 1v0.2,2v0.3 lowpass 5000 \
    fade l 0 -0 0.19
sx "$work/p1.wav" "$work/p2.wav" "$work/coin_pick.wav"
finish_effect "$work/coin_pick.wav" coin_pick

# coin_burst: six metallic tings at scattered pitches and times, like coins spilling out.
i=0
for spec in "E7@0" "C7@0.05" "G7@0.10" "D7@0.16" "A7@0.23" "F7@0.31"; do
    bell "$work/c$i.wav" "${spec%@*}" 0.26 2.76
    coins+=("$work/c$i.wav@${spec#*@}")
    i=$((i + 1))
done
mixat "$work/coin_burst.wav" "${coins[@]}"
finish_effect "$work/coin_burst.wav" coin_burst

# trigger (the blades cut): a bright swish whose band falls, ending in a small chop.
gen "$work/t1.wav" synth 0.14 whitenoise vol 0.5 sinc 4000-9000 fade t 0.05 -0 0.09
gen "$work/t2.wav" synth 0.12 whitenoise vol 0.5 sinc 1500-4000 fade t 0.06 -0 0.06 vol 0.8
gen "$work/t3.wav" synth 0.05 sine 240-90 fade l 0.001 -0 0.048
mixat "$work/trigger.wav" "$work/t1.wav@0" "$work/t2.wav@0.03" "$work/t3.wav@0.1"
finish_effect "$work/trigger.wav" trigger

# dropFruit (produce handed over): three soft knocks tumbling into a crate.
gen "$work/d1.wav" synth 0.12 sine 430-250 sine 860-500 remix 1v0.8,2v0.2 fade l 0.001 -0 0.115
gen "$work/d2.wav" synth 0.11 sine 380-220 fade l 0.001 -0 0.105
gen "$work/d3.wav" synth 0.14 sine 330-180 sine 660-360 remix 1v0.8,2v0.2 fade l 0.001 -0 0.135
gen "$work/d4.wav" synth 0.2 pinknoise vol 0.5 lowpass 1800 fade t 0.01 -0 0.18 vol 0.15
mixat "$work/dropFruit.wav" "$work/d1.wav@0" "$work/d2.wav@0.08" "$work/d3.wav@0.17" "$work/d4.wav@0"
finish_effect "$work/dropFruit.wav" dropFruit

# addItem (produce reaches the farmer): a soft rising pop.
gen "$work/addItem.wav" synth 0.09 sine 320-940 lowpass 3000 fade q 0.004 -0 0.07
finish_effect "$work/addItem.wav" addItem

# upgrade: a rising C major chime.
i=0; chime=()
for spec in "C6@0" "E6@0.08" "G6@0.16" "C7@0.24"; do
    bell "$work/u$i.wav" "${spec%@*}" 0.34
    chime+=("$work/u$i.wav@${spec#*@}")
    i=$((i + 1))
done
mixat "$work/upgrade.wav" "${chime[@]}"
finish_effect "$work/upgrade.wav" upgrade

# evolve: a brassy run up to a held, shimmering chord.
brass() {  # OUT NOTE DUR
    local f; f=$(freq "$2")
    sx -r $rate -c 2 -n -e floating-point -b 32 "$1" synth "$3" sawtooth "$f" sine "$f" \
        remix 1v0.35,2v0.65 lowpass 3500 fade q 0.01 -0 "$(mul "$3" 0.5)"
}
brass "$work/e0.wav" G4 0.14
brass "$work/e1.wav" C5 0.14
brass "$work/e2.wav" E5 0.14
brass "$work/e3.wav" G5 0.14
for n in C5 E5 G5 C6; do brass "$work/h$n.wav" "$n" 0.43; done
gen "$work/es.wav" synth 0.43 sine 2000-4200 fade q 0.05 -0 0.3 vol 0.25
mixat "$work/evolve.wav" "$work/e0.wav@0" "$work/e1.wav@0.09" "$work/e2.wav@0.18" \
    "$work/e3.wav@0.27" "$work/hC5.wav@0.36" "$work/hE5.wav@0.36" "$work/hG5.wav@0.36" \
    "$work/hC6.wav@0.36" "$work/es.wav@0.36"
sx "$work/evolve.wav" "$work/evolve_t.wav" tremolo 9 25
finish_effect "$work/evolve_t.wav" evolve

# --- music ---------------------------------------------------------------------------------
# 120 beats a minute, 16 bars of 4/4 (32 s). Every voice is written in eighth-note slots of
# 0.25 s, so each bar is exactly 88200 samples and the voices line up to the sample.
slot=0.25
chords=(C G Am F  C G F G  Am F C G  F G C G)
declare -A triad=([C]="C4 E4 G4" [G]="B3 D4 G4" [Am]="A3 C4 E4" [F]="A3 C4 F4")
declare -A bassroot=([C]="C2 G2" [G]="G2 D3" [Am]="A2 E3" [F]="F2 C3")
# One bar per line, eight slots each: a note, "-" to hold the previous one, "." for a rest.
melody=(
    "E5 - G5 - A5 G5 E5 -"   "D5 - G5 - B5 - A5 G5"  "C5 - E5 - A5 - G5 E5"  "F5 - E5 - D5 - C5 -"
    "E5 G5 C6 - B5 - G5 -"   "D5 - G5 - B5 - D6 -"   "C6 - A5 - F5 - A5 G5"  "G5 - - - D5 - - ."
    "A5 - C6 - B5 A5 E5 -"   "F5 - A5 - C6 - A5 -"   "G5 - E5 - C5 - E5 G5"  "B5 - A5 - G5 - D5 -"
    "A5 - C6 - A5 F5 A5 -"   "B5 - D6 - B5 G5 D5 -"  "C6 - G5 E5 G5 - C6 -"  "D6 - B5 - G5 - D5 ."
)
rest() { gen "$1" trim 0 "$2"; }

# Lead: a soft square-and-sine voice with a plucked decay, cut to its slots.
lead_note() {  # OUT NOTE SLOTS
    local d f; d=$(mul "$slot" "$3"); f=$(freq "$2")
    sx -r $rate -c 2 -n -e floating-point -b 32 "$1" synth "$d" square "$f" sine "$f" \
        remix 1v0.2,2v0.6 lowpass 2800 fade q 0.006 -0 "$(mul "$d" 0.8)"
}
lead=()
n=0
for bar in "${melody[@]}"; do
    # shellcheck disable=SC2206
    tok=($bar)
    i=0
    while [ $i -lt 8 ]; do
        t=${tok[$i]}
        len=1
        while [ $((i + len)) -lt 8 ] && [ "${tok[$((i + len))]}" = "-" ]; do len=$((len + 1)); done
        f="$work/m$n.wav"
        if [ "$t" = "." ]; then rest "$f" "$(mul $slot $len)"; else lead_note "$f" "$t" "$len"; fi
        lead+=("$f")
        n=$((n + 1))
        i=$((i + len))
    done
done
sx "${lead[@]}" "$work/lead.wav"

# Bass: root, fifth, octave, fifth on the beats, triangle with a short decay.
bass_note() {  # OUT FREQ
    gen "$1" synth 0.5 triangle "$2" vol 0.8 lowpass 900 fade q 0.005 -0 0.4
}
# Chords: ukulele-like plucked triads on the off-beats.
stab() {  # OUT "N1 N2 N3"
    local a b c; read -r a b c <<<"$2"
    sx -r $rate -c 3 -n -e floating-point -b 32 "$work/stab_raw.wav" \
        synth 0.22 pluck "$(freq "$a")" pluck "$(freq "$b")" pluck "$(freq "$c")" remix 1v0.3,2v0.3,3v0.3 \
        fade q 0.003 -0 0.15
    sx "$work/stab_raw.wav" "$1" pad 0.25 0.03
}
bassbars=(); chordbars=()
for c in C G Am F; do
    read -r r5 f5 <<<"${bassroot[$c]}"
    bass_note "$work/br_$c.wav" "$(freq "$r5")"
    bass_note "$work/bf_$c.wav" "$(freq "$f5")"
    bass_note "$work/bo_$c.wav" "$(mul "$(freq "$r5")" 2)"
    sx "$work/br_$c.wav" "$work/bf_$c.wav" "$work/bo_$c.wav" "$work/bf_$c.wav" "$work/bass_$c.wav"
    stab "$work/s_$c.wav" "${triad[$c]}"
    sx "$work/s_$c.wav" "$work/chord_$c.wav" repeat 3
done
for c in "${chords[@]}"; do
    bassbars+=("$work/bass_$c.wav")
    chordbars+=("$work/chord_$c.wav")
done
sx "${bassbars[@]}" "$work/bass.wav"
sx "${chordbars[@]}" "$work/chords.wav"

# Drums: kick on 1 and 3, a soft clap on 2 and 4, a hat on every off-beat.
gen "$work/kick.wav" synth 0.25 sine 140-45 vol 0.8 fade l 0.002 -0 0.22
gen "$work/clap.wav" synth 0.14 pinknoise vol 0.5 sinc 900-3500 fade l 0.001 -0 0.135 vol 0.6 pad 0 0.11
gen "$work/hat.wav" synth 0.04 whitenoise vol 0.5 highpass 7000 fade l 0.001 -0 0.038 vol 0.3 pad 0 0.21
sx "$work/kick.wav" "$work/hat.wav" "$work/clap.wav" "$work/hat.wav" \
   "$work/kick.wav" "$work/hat.wav" "$work/clap.wav" "$work/hat.wav" "$work/drumbar.wav"
sx "$work/drumbar.wav" "$work/drums.wav" repeat 15

sx -m -v 0.3 "$work/lead.wav" -v 0.33 "$work/bass.wav" -v 0.17 "$work/chords.wav" \
   -v 0.2 "$work/drums.wav" "$work/loop.wav"
# Reverb on two copies back to back, keeping the second: its start holds the tail of the first,
# exactly as when the loop wraps, so the seam is seamless.
sx "$work/loop.wav" "$work/loop.wav" "$work/loop2.wav"
sx "$work/loop2.wav" "$work/loop_rev.wav" gain -3 reverb 35 50 60 100 0 trim 32 32
sx "$work/loop_rev.wav" -r $rate -c 1 -C 3 "$out/music_farm.ogg" gain -n -7

for f in "$out"/*.ogg; do
    printf '%-16s %8s s %6s bytes\n' "$(basename "$f")" "$(soxi -D "$f")" "$(stat -c %s "$f")"
done
