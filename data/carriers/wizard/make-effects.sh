#!/bin/bash
# Synthesises the wizard's effect sounds for wave.bin with sox.
#
#   make-effects.sh <output folder>
#
# Writes spell.wav (the wand casts: a quick rising run of bell notes over a
# soft shimmer, as the stars fly off), burst.wav (the odd picture pops: a
# cartoon pop, then a wobbly falling slide and a few light plinks as the
# confetti rains down) and fanfare.wav (every other picture is chosen: a
# bright arpeggio that ends in a held major chord).
set -euo pipefail
source "$(dirname "$0")/../effects.sh"
effects_begin "$0" "$@"

# The spell: bell notes of a C major run, each a little later and higher.
delay=0
layers=()
for note in C5 E5 G5 C6 E6 G6; do
    part "bell$note" "$delay" synth 0.35 pluck "$note" synth 0.35 sine fmod 6 fade q 0.004 0.35 0.3
    layers+=("bell$note")
    delay=$(awk -v d="$delay" 'BEGIN { printf "%.2f", d + 0.07 }')
done
part shimmer 0 synth 0.85 sine 1400:2200 synth 0.85 sine amod 18 fade q 0.15 0.85 0.4 gain -16
finish "$out/spell.wav" "${layers[@]}" shimmer

# The burst: a round pop, a wobbly slide down and a rain of small plinks.
part pop 0 synth 0.07 sine 900:180 fade q 0.002 0.07 0.05
part pop_air 0 synth 0.05 pinknoise fade q 0.002 0.05 0.045 lowpass 1800 gain -6
part slide 0.06 synth 0.5 sine 700:160 synth 0.5 sine fmod 9 fade q 0.01 0.5 0.25 gain -3
delay=0.45
plinks=()
for note in G5 D6 B5 E6; do
    part "plink$note" "$delay" synth 0.09 pluck "$note" fade q 0.003 0.09 0.08 gain -5
    plinks+=("plink$note")
    delay=$(awk -v d="$delay" 'BEGIN { printf "%.2f", d + 0.09 }')
done
finish "$out/burst.wav" pop pop_air slide "${plinks[@]}"

# The fanfare: G4 C5 E5 quickly, then the chord C5 E5 G5 C6 held and fading.
delay=0
run=()
for note in G4 C5 E5; do
    part "run$note" "$delay" synth 0.16 triangle "$note" fade q 0.005 0.16 0.06
    run+=("run$note")
    delay=$(awk -v d="$delay" 'BEGIN { printf "%.2f", d + 0.11 }')
done
chord=()
for note in C5 E5 G5 C6; do
    part "chord$note" 0.33 synth 0.62 triangle "$note" synth 0.62 sine amod 6 fade q 0.01 0.62 0.4 gain -4
    chord+=("chord$note")
done
part sparkle 0.33 synth 0.6 pluck C7 fade q 0.003 0.6 0.5 gain -12
finish "$out/fanfare.wav" "${run[@]}" "${chord[@]}" sparkle
