; The viewer that Glyphbench puts into every Atari executable it writes: a
; 40 x 24 window onto the 60 x 40 view map, scrolled a cell at a time with
; the arrow keys or the joystick in port 1.
;
; Assemble and link:  ca65 viewer.s && ld65 -C viewer.cfg viewer.o -o viewer.bin
; The editor keeps these bytes in src/atari/ViewerProgram.cpp; a test
; reassembles this file and fails when the two differ.

        .setcpu "6502"

        .include "os.inc"

; Where the executable's other segments put the font and the map. The font
; sits on a 1 KB boundary; the map's 2400 bytes lie inside one 4 KB block, so
; no line of the window ever crosses one.
FONT    = $4000
DLIST   = $4400
MAP     = $5000
COLS    = 60
ROWS    = 40
WIDTH   = 40
HEIGHT  = 24

ptr     = $CB           ; zero page the operating system leaves to programs
left    = $CD
top     = $CE
delay   = $CF
dir     = $D0

        .segment "CODE"

; Written by the editor for each executable.
mode:   .byte $02               ; ANTIC mode of every line: 2 hi-res, 4 GFX
colors: .byte 0, 0, 0, 0, 0     ; COLOR0..COLOR4

start:  lda #0
        sta SDMCTL              ; no screen while the display list is made
        sta left
        sta top
        sta delay
        ldx #4
@color: lda colors,x
        sta COLOR0,x
        dex
        bpl @color
        lda #>FONT
        sta CHBAS

        lda #$70                ; 24 blank lines above the window
        sta DLIST
        sta DLIST+1
        sta DLIST+2
        ldx #3
        ldy #HEIGHT
@line:  lda mode
        ora #$40                ; every line loads its own address
        sta DLIST,x
        inx
        inx
        inx
        dey
        bne @line
        lda #$41                ; jump back and wait for the next frame
        sta DLIST,x
        lda #<DLIST
        sta DLIST+1,x
        sta SDLSTL
        lda #>DLIST
        sta DLIST+2,x
        sta SDLSTL+1
        jsr window
        lda #$22                ; normal playfield, display list on
        sta SDMCTL

        .include "input.inc"

; Moves the window one cell in each direction set in A: bit 0 up, 1 down,
; 2 left, 3 right, as the joystick reports them; never past the map's edges.
move:   sta dir
        lsr dir
        bcc @down
        lda top
        beq @down
        dec top
@down:  lsr dir
        bcc @left
        lda top
        cmp #ROWS-HEIGHT
        bcs @left
        inc top
@left:  lsr dir
        bcc @right
        lda left
        beq @right
        dec left
@right: lsr dir
        bcc window
        lda left
        cmp #COLS-WIDTH
        bcs window
        inc left
        ; falls through

; Points the 24 lines of the display list at the window's rows of the map.
window: lda #<MAP
        clc
        adc left
        sta ptr
        lda #>MAP
        adc #0
        sta ptr+1
        ldx top
        beq @fill
@skip:  jsr next
        dex
        bne @skip
@fill:  ldx #4
        ldy #HEIGHT
@row:   lda ptr
        sta DLIST,x
        lda ptr+1
        sta DLIST+1,x
        jsr next
        inx
        inx
        inx
        dey
        bne @row
        rts

next:   lda ptr
        clc
        adc #COLS
        sta ptr
        bcc @done
        inc ptr+1
@done:  rts
