object O0: T
object O1: T
object O2: T
object O3: T
object O4: T
object O5: T
object O6: T
object O7: T
object O8: T
object O9: T
object O10: T
object O11: T
object O12: T
object O13: T
object O14: T
object O15: T
object O16: T
object O17: T
object O18: T
object O19: T
object O20: T
object O21: T
object O22: T
object O23: T
object O24: T
object O25: T
object O26: T
object O27: T
object O28: T
object O29: T
object O30: T
object O31: T
object O32: T
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
