package com.tamrix.vorlak;

/** The shell's renderer entry point, as the library binds it. */
public class VorlakRenderer {
    public static native void nativeInit(int width, int height);
}
