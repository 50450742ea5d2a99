package com.tamrix.vorlak;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Stands in for the shell's helper: records every vibration instead of vibrating. */
public class TamrixUtil {
    public static final List<Integer> calls = Collections.synchronizedList(new ArrayList<>());

    public static int vibrate(int ms) {
        if (ms < 0) throw new IllegalArgumentException("negative vibration " + ms);
        calls.add(ms);
        return 0;
    }
}
