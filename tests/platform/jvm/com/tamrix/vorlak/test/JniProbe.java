package com.tamrix.vorlak.test;

import com.tamrix.vorlak.VorlakRenderer;

/**
 * Loads a JNI library and reports, one "key=value" line each, what the native side did.
 * Usage: JniProbe LIBRARY [probe]
 */
public class JniProbe {
    static native String initCalls();
    static native boolean vibrate(int ms);
    static native boolean vibrateOnNativeThread(int ms);

    public static void main(String[] args) throws Exception {
        System.loadLibrary(args[0]);
        System.out.println("loaded=" + args[0]);
        if (args.length > 1 && args[1].equals("probe")) {
            VorlakRenderer.nativeInit(800, 480);
            VorlakRenderer.nativeInit(800, 480);
            VorlakRenderer.nativeInit(0, 480);
            System.out.println("init=" + initCalls());
            boolean pending = vibrate(300);
            boolean thrownPending = vibrate(-1);
            boolean attached = vibrateOnNativeThread(120);
            System.out.println("pending=" + pending + "," + thrownPending);
            System.out.println("nativeThread=" + attached);
            System.out.println("recorded=" + recorded());
        }
        System.out.println("done=1");
    }

    /** The helper's calls, or "none" when the helper class is absent. */
    static String recorded() throws Exception {
        Class<?> util;
        try {
            util = Class.forName("com.tamrix.vorlak.TamrixUtil");
        } catch (ClassNotFoundException e) {
            return "none";
        }
        return String.valueOf(util.getField("calls").get(null));
    }
}
