; The viewer of a Glyphbench map: a 40 x 24 window onto a map of any size,
; every row in its own ANTIC mode, font and colours, scrolled a cell at a time
; with the arrow keys or the joystick in port 1.
;
; Assemble and link:  ca65 mapviewer.s && ld65 -C viewer.cfg mapviewer.o -o mapviewer.bin
; The editor keeps these bytes in src/atari/MapViewerProgram.cpp; a test
; reassembles this file and fails when the two differ.
;
; The editor puts a record of 14 bytes per map row after the program: the
; address of the row's first cell, its mode (2 or 4), its CHBASE, then its
; five colour registers as pairs of register (the low byte of its address)
; and value, in the order the line's interrupt stores them. Each line of the
; display list loads the address of its row (plus the window's left column)
; and raises an interrupt that sets the registers of the line below it.
;
; Between two text lines there is time for four stores only: CHBASE and the
; first three pairs. The editor puts first the colours the row's first scan
; line shows other than the row above left (GTIA ignores bit 0: a value one
; off is the same colour); the last two pairs follow while that scan line is
; drawn. Lines below a map lower than the window share one row of code 0 as
; wide as the map's rows, since each line's address gets the window's column
; added.

        .setcpu "6502"

        .include "os.inc"

HEIGHT  = 24
RECORD  = 14
PAIRS   = 4             ; where the pairs start in a record

rq      = $CB           ; the record of the line being filled in
bq      = $CD           ; the interrupt routine of that line
delay   = $CF
dir     = $D0
sava    = $D4           ; what the interrupt routines save
savx    = $D5
savy    = $D6
line    = $D7

        .segment "CODE"

; Written by the editor for each executable, then kept up to date here.
toprec: .word 0                 ; the record of the window's top row
left:   .word 0                 ; the window's top-left cell
top:    .word 0
maxleft:.word 0                 ; the last top-left cell there is
maxtop: .word 0

; 24 blank lines, then the window's lines, each loading its own address.
dlist:  .byte $70, $70, $F0
        .repeat HEIGHT, i
        .byte $42 | ($80 * (i < HEIGHT - 1))
        .word 0
        .endrep
        .byte $41
        .word dlist

start:  lda #0
        sta SDMCTL              ; no screen while the display list is made
        sta delay
        jsr window
        lda #<dlist
        sta SDLSTL
        lda #>dlist
        sta SDLSTL+1
        ldy #<vbi
        ldx #>vbi
        lda #6
        jsr SETVBV
        lda #$C0                ; display-list and vertical blank interrupts
        sta NMIEN
        lda #$22                ; normal playfield, display list on
        sta SDMCTL

        .include "input.inc"

; Moves the window one cell in each direction set in A: bit 0 up, 1 down,
; 2 left, 3 right; never past the map's edges.
move:   sta dir
        lsr dir
        bcc @down
        lda top
        ora top+1
        beq @down
        lda top
        bne :+
        dec top+1
:       dec top
        lda toprec
        sec
        sbc #RECORD
        sta toprec
        bcs @down
        dec toprec+1
@down:  lsr dir
        bcc @left
        lda top
        cmp maxtop
        lda top+1
        sbc maxtop+1
        bcs @left
        inc top
        bne :+
        inc top+1
:       lda toprec
        clc
        adc #RECORD
        sta toprec
        bcc @left
        inc toprec+1
@left:  lsr dir
        bcc @right
        lda left
        ora left+1
        beq @right
        lda left
        bne :+
        dec left+1
:       dec left
@right: lsr dir
        bcc window
        lda left
        cmp maxleft
        lda left+1
        sbc maxleft+1
        bcs window
        inc left
        bne window
        inc left+1
        ; falls through

; Points the lines of the display list at the window's rows and gives each
; line's interrupt the registers of its row. Called just after the vertical
; blank, it is done before the screen's first line.
window: lda toprec
        sta rq
        lda toprec+1
        sta rq+1
        lda #<(lines-LINE)
        sta bq
        lda #>(lines-LINE)
        sta bq+1
        ldx #0
@line:  ldy #RECORD-1
@copy:  lda (rq),y
        sta record,y
        dey
        bpl @copy
        lda record
        clc
        adc left
        sta dlist+4,x
        lda record+1
        adc left+1
        sta dlist+5,x
        lda dlist+3,x           ; the interrupt bit stays as it is
        and #$80
        ora #$40
        ora record+2
        sta dlist+3,x
        txa
        bne @later
        jsr toline0
        jmp @next
@later: ldy #CHB
        lda record+3
        sta (bq),y
        stx line
        ldx #0
@pair:  ldy slotat,x            ; the register's operand
        lda record+PAIRS,x
        sta (bq),y
        inx
        ldy slotat,x            ; the value's
        lda record+PAIRS,x
        sta (bq),y
        inx
        cpx #10
        bne @pair
        ldx line
@next:  lda rq
        clc
        adc #RECORD
        sta rq
        bcc :+
        inc rq+1
:       lda bq
        clc
        adc #LINE
        sta bq
        bcc :+
        inc bq+1
:       inx
        inx
        inx
        cpx #3*HEIGHT
        bne @line
        rts

; The first line's routine stores the registers by name, not in the order of
; the pairs.
toline0:lda record+3
        sta fchb
        ldy #0
@pair:  lda record+PAIRS,y
        sec
        sbc #<COLPF0
        sta line
        asl
        asl
        adc line                ; five bytes a store
        tax
        lda record+PAIRS+1,y
        sta fpf0,x
        iny
        iny
        cpy #10
        bne @pair
        ldx #0
        rts

record: .res RECORD

; Each frame starts with the first line's interrupt routine. The immediate
; vertical blank runs every frame, even the odd one the deferred part skips.
vbi:    lda #<first
        sta VDSLST
        lda #>first
        sta VDSLST+1
        jmp SYSVBV

; The first line's routine runs in the last blank scan line above it, which
; shows only COLBK: all but COLBK can change at once.
first:  sta sava
        lda #0                  ; COLPF0..COLPF3 and COLBK, five bytes apart
fpf0    = * - 1
        sta COLPF0
        lda #0
        sta COLPF1
        lda #0
        sta COLPF2
        lda #0
        sta COLPF3
        lda #0
        sta WSYNC
        sta COLBK
        lda #0
fchb    = * - 1
        sta CHBASE
        lda #<lines
        sta VDSLST
        lda #>lines
        sta VDSLST+1
        lda sava
        rti

; The routines of the other lines, each with the registers of its line in its
; operands. Three values wait in A, X and Y for the end of the line above;
; the four stores after it fall in the horizontal blank.
lines:
        .repeat HEIGHT-1
        sta sava
        stx savx
        sty savy
        lda #0
        ldx #0
        ldy #0
        sta WSYNC
        sta CHBASE
        stx COLBK               ; the registers of the five pairs
        sty COLPF0
        lda #0
        sta COLPF1
        lda #0
        sta COLPF2
        lda #0
        sta COLPF3
        jmp nextline
        .endrep
LINE    = (* - lines) / (HEIGHT - 1)
; Where a routine keeps CHBASE, and each pair: its register, its value.
CHB     = 7
slotat: .byte 19, 9, 22, 11, 27, 25, 32, 30, 37, 35
        .assert LINE = 42, error, "the offsets above are those of a 42-byte routine"

nextline:
        lda VDSLST
        clc
        adc #LINE
        sta VDSLST
        bcc :+
        inc VDSLST+1
:       lda sava
        ldx savx
        ldy savy
        rti
